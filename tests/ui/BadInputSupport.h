#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <QtGlobal>
#include <string>
#include <vector>

#include "ui/QtDialogs.h"

// What the bad-input tests share: the bound within which every action on bad
// input must return, and a check that a message text is well-formed UTF-8.

#if defined(__SANITIZE_ADDRESS__)
#define BALVESTRA_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BALVESTRA_SANITIZED_BUILD 1
#endif
#endif

namespace balvestra::testsupport {

// A guard against hangs, not a performance target (bench/ measures speed):
// generous on purpose, since a Debug build of the largest inputs on a busy
// two-core machine takes seconds, and a sanitizer build many times longer.
#if defined(BALVESTRA_SANITIZED_BUILD)
inline constexpr qint64 kHangBoundMs = 60'000;
#else
inline constexpr qint64 kHangBoundMs = 15'000;
#endif

// True when `text` survives a round trip through QString unchanged, which
// only well-formed UTF-8 does.
inline bool IsWellFormedUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString() == text;
}

// The offscreen platform warns about every dialog it cannot size as asked;
// the warning says nothing about the program and is dropped.
inline void DropOffscreenSizeHintWarnings() {
  static QtMessageHandler forward = nullptr;
  forward = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
        if (forward) forward(type, context, message);
      });
}

// The recorded message boxes, for a failure report.
inline QByteArray Described(const std::vector<MessageBoxRequest>& messages) {
  QByteArray text = QByteArray::number(static_cast<qsizetype>(messages.size())) + " message(s)";
  for (const MessageBoxRequest& message : messages) {
    text += "\n  [" + QByteArray::fromStdString(message.title) + "] " +
            QByteArray::fromStdString(message.text).left(300);
  }
  return text;
}

}  // namespace balvestra::testsupport

// Runs `statement` and fails the test when it took longer than the hang bound.
#define BALVESTRA_WITHIN_HANG_BOUND(statement)                              \
  do {                                                                      \
    QElapsedTimer hangGuard_;                                               \
    hangGuard_.start();                                                     \
    statement;                                                              \
    const qint64 tookMs_ = hangGuard_.elapsed();                            \
    QVERIFY2(tookMs_ <= ::balvestra::testsupport::kHangBoundMs,             \
             qPrintable(QStringLiteral("took %1 ms, the bound is %2 ms")    \
                            .arg(tookMs_)                                   \
                            .arg(::balvestra::testsupport::kHangBoundMs))); \
  } while (false)
