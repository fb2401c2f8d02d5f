// Every resource the program names exists and loads, the language files are
// complete and compiled, and the manual's pages and pictures are in place.
#include "TestBase.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Both paths come from build definitions: the source tree holds the sources and .ts files, and the
// built application folder holds the compiled .qm files, flags and manual.
const QString kSourceDir = QStringLiteral(B3D_SOURCE_DIR);
const QString kAppDir = QStringLiteral(B3D_APP_DIR);
// Languages that need a manual page; each of them must also have a language file.
const QStringList kHelpLanguages{"de", "en", "fa", "tr"};

// Walks the compiled Qt resources recursively from ":/" and returns ":/..." paths, which are the
// names that pattern literals are matched against.
QStringList compiledResources()
{
    QStringList paths;
    QDirIterator it(":/", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    return paths;
}

// Collects the C++ sources and style sheets under src, tools and res/styles that the resource-name
// and shader checks search.
QStringList sourceFiles()
{
    QStringList files;
    for (const QString& dir : {QString("src"), QString("tools"), QString("res/styles")}) {
        QDirIterator it(kSourceDir + "/" + dir, {"*.cpp", "*.h", "*.qss"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

QStringList languageCodes()
{
    QStringList codes;
    const QDir dir(kSourceDir + "/res/languages");
    for (const QString& name : dir.entryList({"language_*.ts"}, QDir::Files, QDir::Name))
        codes << name.mid(int(qstrlen("language_"))).chopped(3);
    return codes;
}

// Messages of a .ts file whose translation is missing, unfinished or stale,
// as "context: source" lines.
QStringList incompleteMessages(const QString& tsPath)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {tsPath + ": cannot be read"};
    QStringList bad;
    QXmlStreamReader xml(&file);
    // Both variables keep the last value seen, so each translation is reported with the name of
    // its context and the source text that came before it.
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Any type attribute, such as unfinished or obsolete, marks the message as not done;
            // an untyped translation holding only whitespace is reported as "empty".
            if (!type.isEmpty() || text.trimmed().isEmpty())
                bad << QString("%1: \"%2\" (%3)")
                           .arg(context, source, type.isEmpty() ? "empty" : type);
        }
    }
    // A parse error is added as one more line, so a malformed file fails the test and is not
    // passed on the strength of a partial read.
    if (xml.hasError())
        bad << tsPath + ": " + xml.errorString();
    return bad;
}

} // namespace

class TestResources : public TestBase
{
    Q_OBJECT

private slots:
    void namedResourcesExist();
    void imagesLoad();
    void gpsAnimationPlays();
    void languageFilesComplete();
    void languageFilesCoverSources();
    void languagesCompiledWithFlags();
    void manualPagesAndLinks();
    void shaderModuloOperandsCannotBeNegative();
    void turkishNamesADatasetOneWay();
};

// Literal resource paths in the sources and style sheets (":/x", ":x", "://x")
// must resolve the way the program uses them. A literal with %1 or one that is only the start
// of a name built at run time must match at least one compiled resource.
void TestResources::namedResourcesExist()
{
    const QStringList resources = compiledResources();
    // A quoted name in code, or url(...) in a style sheet.
    const QRegularExpression literal(
        R"re((?:"|url\()(:/{0,2}[A-Za-z][^"\\\s)]*/[^"\\\s)]*)(?:"|\)))re");
    // A name that ends in a 2- to 4-character extension is checked as a whole file name; any other
    // name is treated as the start of a name built at run time.
    const QRegularExpression fileName(R"(\.[A-Za-z0-9]{2,4}$)");
    QStringList missing;
    int checked = 0;
    for (const QString& path : sourceFiles()) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        // Comments may quote names in prose; only code counts.
        QString text = QString::fromUtf8(file.readAll());
        // Block comments are removed first, then line comments. The "//" must start a line or
        // follow whitespace, so the "://" inside a resource literal is kept.
        text.remove(
            QRegularExpression(R"(/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption));
        text.replace(QRegularExpression(R"((^|\s)//[^\n]*)", QRegularExpression::MultilineOption),
                     "\\1");
        auto it = literal.globalMatch(text);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            ++checked;
            // Example: ":/res/x%1.png" becomes the pattern "^:/res/x.+\.png" after its leading
            // colon and slashes are stripped and the text is split at %1, while ":/res/x.png" is
            // checked directly with QFile::exists.
            const bool pattern = name.contains('%') || !fileName.match(name).hasMatch();
            bool found = false;
            if (!pattern) {
                found = QFile::exists(name);
            } else {
                QString canonical = name;
                // Stripping the leading colon and slashes lets ":x", ":/x" and "://x" all match
                // against the ":/"-rooted paths from compiledResources.
                canonical.remove(QRegularExpression("^:/*"));
                QStringList parts = canonical.split(QRegularExpression(R"(%\d)"));
                for (QString& part : parts)
                    part = QRegularExpression::escape(part);
                const QRegularExpression match("^:/" + parts.join(".+"));
                found = std::any_of(resources.begin(), resources.end(),
                                    [&](const QString& r) { return match.match(r).hasMatch(); });
            }
            if (!found)
                missing << QDir(kSourceDir).relativeFilePath(path) + ": " + name;
        }
    }
    // If the literal pattern ever matched nothing, the missing-list check would pass with nothing
    // checked; this line fails the test in that case.
    QVERIFY2(checked > 0, "no resource names found in the sources");
    QVERIFY2(missing.isEmpty(), qPrintable("missing resources:\n" + missing.join('\n')));
}

void TestResources::imagesLoad()
{
    QStringList broken;
    int images = 0;
    for (const QString& path : compiledResources()) {
        if (!path.startsWith(":/res/images/"))
            continue;
        ++images;
        QImageReader reader(path);
        const QImage image = reader.read();
        // An image with a side shorter than 16 pixels counts as broken, the same as one that
        // cannot be read.
        if (image.isNull() || image.width() < 16 || image.height() < 16)
            broken << path + ": " + reader.errorString();
    }
    // Icons, lamp frames, batteries, arrows, splash, animation and 14 soils.
    QVERIFY2(images >= 50, qPrintable(QString::number(images)));
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    QImage splash(":/res/images/splash.png");
    QVERIFY(splash.width() >= 400 && splash.height() >= 250);
}

void TestResources::gpsAnimationPlays()
{
    // The ":res/..." form, with no slash after the colon, names the same resource as ":/res/...".
    QMovie movie(":res/images/gpsSearch.gif");
    QVERIFY(movie.isValid());
    QVERIFY2(movie.frameCount() > 1, qPrintable(QString::number(movie.frameCount())));
    // QMovie reports 0 for a movie that plays only once, so this requires the animation to repeat.
    QVERIFY(movie.loopCount() != 0);
    QSignalSpy frames(&movie, &QMovie::frameChanged);
    movie.start();
    // Waiting for one more frame change than there are frames shows that the movie wrapped from
    // its last frame back to its first and did not stop.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= movie.frameCount() + 1, 5000);
    QVERIFY(!movie.currentImage().isNull());
}

void TestResources::languageFilesComplete()
{
    const QStringList codes = languageCodes();
    for (const QString& code : kHelpLanguages)
        QVERIFY2(codes.contains(code), qPrintable("no language file for " + code));
    for (const QString& code : codes) {
        const QStringList bad =
            incompleteMessages(kSourceDir + "/res/languages/language_" + code + ".ts");
        QVERIFY2(bad.isEmpty(), qPrintable("language_" + code + ".ts:\n" + bad.join('\n')));
    }
}

// Texts of the sources that a language file does not hold yet: lupdate run
// over the sources into a copy of each file leaves them unfinished.
void TestResources::languageFilesCoverSources()
{
    const QString lupdate = QStandardPaths::findExecutable("lupdate");
    QVERIFY2(!lupdate.isEmpty(),
             "lupdate is missing: install the Debian package qttools5-dev-tools");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const QString& code : languageCodes()) {
        const QString copy = work.filePath("language_" + code + ".ts");
        QVERIFY(QFile::copy(kSourceDir + "/res/languages/language_" + code + ".ts", copy));
        // A copy keeps the source file's mode, which may be read-only; owner write access lets
        // lupdate rewrite the copy in place.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        // "-locations none" keeps file and line references out of the copy, and texts new to the
        // file come in with a type attribute that incompleteMessages reports.
        run.start(lupdate, {"-silent", "-locations", "none", kSourceDir + "/src", "-ts", copy});
        // Each language may take up to two minutes.
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAll().constData());
        QStringList bad = incompleteMessages(copy);
        // Texts removed from the sources are stale in the copy, not missing.
        bad = bad.filter(QRegularExpression(R"(\((empty|unfinished)\)$)"));
        QVERIFY2(bad.isEmpty(), qPrintable("language_" + code + ".ts lacks:\n" + bad.join('\n')));
    }
}

void TestResources::languagesCompiledWithFlags()
{
    for (const QString& code : languageCodes()) {
        // The compiled .qm files and flags are read from the application folder, not from the
        // source tree.
        const QString qm = kAppDir + "/res/languages/language_" + code + ".qm";
        QTranslator translator;
        QVERIFY2(translator.load(qm), qPrintable(qm));
        // load succeeds even for a file with no translations; isEmpty catches that case.
        QVERIFY2(!translator.isEmpty(), qPrintable(qm));
        const QString flag = kAppDir + "/res/languages/" + code + ".png";
        QVERIFY2(!QImage(flag).isNull(), qPrintable(flag));
    }
    // The corrections of the English file reach the program.
    QTranslator english;
    QVERIFY(english.load(kAppDir + "/res/languages/language_en.qm"));
    // The source text as written in the code, looked up in the NavigationWidget context, must come
    // out with the English file's corrected spelling.
    const QString corrected = english.translate("NavigationWidget", "Transluency:");
    QCOMPARE(corrected, QString("Translucency:"));
}

void TestResources::manualPagesAndLinks()
{
    // Captures the target of each src or href attribute without its #fragment. A link that is only
    // "#anchor" does not match, because the capture needs at least one character that is not "#".
    const QRegularExpression link(R"re((?:src|href)="([^"#]+)(?:#[^"]*)?")re");
    for (const QString& code : kHelpLanguages) {
        const QString page = kAppDir + "/res/help/" + code + "/index.html";
        QFile file(page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY2(html.contains("lang=\"" + code + "\""), qPrintable(page));
        if (code == "fa")
            QVERIFY(html.contains("dir=\"rtl\""));
        QStringList broken;
        auto it = link.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            // A colon marks a scheme such as http: or mailto:.
            if (target.contains(':'))
                continue; // another site
            // Targets are resolved relative to the folder of the page.
            if (!QFileInfo::exists(QFileInfo(page).absolutePath() + "/" + target))
                broken << target;
        }
        QVERIFY2(broken.isEmpty(), qPrintable(page + ":\n" + broken.join('\n')));
    }
}

// GLSL 1.40 leaves % undefined for a negative operand: in the shaders no
// operand of % may be a difference, which can fall below zero.
void TestResources::shaderModuloOperandsCannotBeNegative()
{
    // Finds raw string literals whose body starts with #version, which are the shader sources in
    // the C++ files. The lazy match ends each one at its own closing )".
    const QRegularExpression shader(R"re(R"\((#version.*?)\)")re",
                                    QRegularExpression::DotMatchesEverythingOption);
    // Matches a parenthesised group that holds a minus sign and stands directly before or after %,
    // for example "(a - b) % n" or "i % (n - 1)".
    const QRegularExpression difference(R"re(\([^()]*-[^()]*\)\s*%|%\s*\([^()]*-[^()]*\))re");
    QStringList found;
    int shaders = 0;
    for (const QString& path : sourceFiles()) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        auto it = shader.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext()) {
            ++shaders;
            auto modulo = difference.globalMatch(it.next().captured(1));
            while (modulo.hasNext())
                found << QDir(kSourceDir).relativeFilePath(path) + ": " + modulo.next().captured(0);
        }
    }
    // Requiring at least six shaders keeps a change in how shaders are embedded from letting the
    // check pass with nothing found.
    QVERIFY2(shaders >= 6, qPrintable(QString("only %1 shaders found").arg(shaders)));
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// "veri kümesi" throughout; "veri seti" beside it reads as two things.
void TestResources::turkishNamesADatasetOneWay()
{
    QFile file(kSourceDir + "/res/languages/language_tr.ts");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QString::fromUtf8("veri kümesi")));
    QStringList lines;
    // The search runs line by line and ignores case, so forms such as "veri seti" or "Veri
    // setleri" are each reported with their own line.
    for (const QString& line : text.split('\n'))
        if (line.contains("veri set", Qt::CaseInsensitive))
            lines << line.trimmed();
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
}

// QMovie draws through QPixmap, which needs a GUI application (offscreen is enough).
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
