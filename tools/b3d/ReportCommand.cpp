// b3d report: the survey report of a dataset as a PDF, without a window.
#include "Command.h"
#include "CommandSupport.h"

#include "common/AppDirectory.h"
#include "common/NumberFormat.h"
#include "survey/report/ReportDocument.h"
#include "survey/report/ReportSource.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace {

// Options may stand anywhere among the two file names.
const char kUsage[] = "report FILE.b3d OUT.pdf [--paper a4|letter] [--language de|en|fa|tr]";
// The languages for which a translation is loaded, with English built in.
const QStringList kLanguages{"de", "en", "fa", "tr"};

// A repeated option keeps its last value. An option with no value after it, an unknown option or a
// file count other than two prints the usage.
int report(const QStringList& args)
{
    QStringList files;
    QString paperName, language;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--paper" || a == "--language") {
            if (i + 1 >= args.size())
                return CommandSupport::usage(kUsage);
            (a == "--paper" ? paperName : language) = args[++i];
        } else if (a.startsWith("--")) {
            return CommandSupport::usage(kUsage);
        } else {
            files << a;
        }
    }
    if (files.size() != 2)
        return CommandSupport::usage(kUsage);
    // The paper follows the system locale unless --paper names one.
    ReportDocument::Paper paper = ReportDocument::defaultPaper(QLocale::system());
    if (!paperName.isEmpty() && !ReportDocument::paperFromName(paperName, paper))
        return CommandSupport::fail("report", "--paper is a4 or letter, not " + paperName);
    if (language.isEmpty()) {
        // A system locale of "de_DE" gives "de"; one such as "fr_FR" falls back to "en".
        const QString system = QLocale::system().name().left(2);
        language = kLanguages.contains(system) ? system : QStringLiteral("en");
    } else if (!kLanguages.contains(language)) {
        return CommandSupport::fail("report", "--language is de, en, fa or tr, not " + language);
    }
    QTranslator translator;
    // English needs no translation file. Any other language fails here if its file cannot be
    // loaded from the application's language directory.
    if (language != "en") {
        if (!translator.load(AppDirectory::filePath("res/languages/language_" + language)))
            return CommandSupport::fail("report", "no translation for " + language + " in " +
                                                      AppDirectory::filePath("res/languages"));
        QCoreApplication::installTranslator(&translator);
    }
    // Numbers are formatted for the chosen language, which is set before the dataset is read and
    // the document is built.
    NumberFormat::useLanguage(language);

    DataSetFile::ReadResult r;
    if (!CommandSupport::readDataSet("report", files[0], r))
        return 1;
    const ReportDocument document(ReportSource::fromDataSet(r.dataSet, 1), paper);
    QString error;
    if (!document.writePdf(files[1], &error))
        return CommandSupport::fail("report", error);
    // The paper name printed is derived back from the chosen enum value.
    QTextStream(stdout) << "wrote " << files[1] << " (" << document.pageCount() << " pages, "
                        << (paper == ReportDocument::Paper::Letter ? "letter" : "A4") << ", "
                        << document.source().anomalies.size() << " anomalies)\n";
    return 0;
}

const CommandRegistration
    registration({"report", QString(kUsage) + "  write the survey report as a PDF", report, true});

} // namespace
