#pragma once

#include <QString>

// Numbers on screen and on paper follow the program's language: its decimal
// sign and its digits, without group separators (field values and
// coordinates read better whole). Files and exports keep the C locale's.
namespace NumberFormat {

void useLanguage(const QString& code);

// A number in the language's own notation, with the given decimals.
QString fixed(double value, int decimals);
// The same with the given significant digits.
QString significant(double value, int digits);
QString whole(long long value);

} // namespace NumberFormat
