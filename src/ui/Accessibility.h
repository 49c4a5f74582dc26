#pragma once

#include <QString>

class QWidget;

namespace balvestra {

// What a screen reader is told about the controls: every control gets an
// accessible name (its caption, or the label or heading beside it) and its
// tooltip as accessible description.

// A caption as it is read out: mnemonic markers dropped, "&&" read as "&".
QString SpokenCaption(const QString& caption);

// Shows `tooltip` on hover and gives it to screen readers as the
// description of `widget`.
void SetToolTipAndDescription(QWidget& widget, const QString& tooltip);

// Makes the labels that show values (QtLabel) report the label beside them as
// their name and what they show as their value, and lets a screen reader
// click the ones that answer a click. Called by every QtLabel; only the first
// call installs.
void InstallValueLabelAccessibility();

}  // namespace balvestra
