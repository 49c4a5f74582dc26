// Linked with an empty and a relative RUNPATH entry, for the check's self-test.
int main() { return 0; }
