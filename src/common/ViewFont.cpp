#include "common/ViewFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QStringList>

namespace {

const char* const kDirectory = "/usr/share/fonts/truetype/dejavu";
const char* const kFamily = "DejaVu Sans";

QString loadedFamily()
{
    QString family;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString path = QString::fromLatin1(kDirectory) + '/' + QLatin1String(file);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            qWarning().noquote() << "Font file" << path
                                 << "could not be loaded (package fonts-dejavu-core)";
        else if (family.isEmpty())
            family = families.first();
    }
    return family.isEmpty() ? QString::fromLatin1(kFamily) : family;
}

} // namespace

namespace ViewFont {

QString family()
{
    // Loaded once; QFontDatabase wants the GUI application to exist.
    static const QString loaded = loadedFamily();
    return loaded;
}

QFont font(int pointSize, int weight)
{
    QFont font(family(), pointSize, weight);
    // Only the loaded family, no substitute with other widths for it; and
    // drawn the same whatever hinting and subpixel order the machine's font
    // settings ask for.
    font.setStyleHint(QFont::SansSerif,
                      QFont::StyleStrategy(QFont::PreferMatch | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace ViewFont
