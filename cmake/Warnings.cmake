# The warnings every target of the project is built with. Set per target, so
# that code from elsewhere built in the same tree (GoogleTest, a cross-built
# toolkit) keeps its own.
function(balvestra_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wmissing-declarations)
  endif()
endfunction()
