/*
 * Sets Qt's default locale from a language code. The formatters read that default on each call, so
 * numbers formatted before useLanguage follow the earlier default.
 */
#include "common/NumberFormat.h"

#include <QLocale>

namespace NumberFormat {

void useLanguage(const QString& code)
{
    QLocale locale(code);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

QString fixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString significant(double value, int digits)
{
    return QLocale().toString(value, 'g', digits);
}

QString whole(long long value)
{
    return QLocale().toString(value);
}

} // namespace NumberFormat
