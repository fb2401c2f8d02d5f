// The shell's windows in every language on the screen the test runs on (the
// suite runs it on a 1920x1080 and on a 1366x768 screen): none is blank or
// larger than the screen, nothing is cut, no English text is left where the
// language file has a translation, and Persian is laid out from the right.
// With B3D_SCREENSHOT_DIR set, every checked window is also saved there.
#include "ShellFixtures.h"
#include "TestBase.h"
#include "WebEngineTestMain.h"
#include "common/AppDirectory.h"
#include "shell/GUI.h"
#include "shell/HelpWindow.h"
#include "shell/MainWidget.h"
#include "survey/ui/GuidanceWindow.h"
#include "survey/ui/ProcessDialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>
#include <QXmlStreamReader>

#include <cmath>

using namespace ShellFixtures;

namespace {

// The rows every test runs with; each code also names the language_<code>.ts file that
// translatedSources reads.
const QStringList kLanguages{"de", "en", "fa", "tr"};

// English texts that the language file translates into something else: seen
// on screen in that language, they were left untranslated.
QSet<QString> translatedSources(const QString& code)
{
    // When the file cannot be opened the set stays empty, so nothing is reported as untranslated
    // from it.
    QSet<QString> sources;
    QFile file(QStringLiteral(B3D_SOURCE_DIR) + "/res/languages/language_" + code + ".ts");
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    // The last <source> read; each <translation> is compared with it. E.g. "Open" translated
    // "Öffnen" is added, while "OK" translated "OK" is not, so texts alike in both languages pass.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
            sources.insert(source.trimmed());
    }
    return sources;
}

// Relative luminance, 0 for black to 1 for white: each sRGB channel is made linear, then weighted
// by how bright it looks.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        // E.g. 128 gives x ≈ 0.502 and ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Contrast of text against its background in a picture of it (1 to 21;
// 4.5 reads well): the background is the commonest colour, the text the
// pixel that differs most from it.
double contrast(const QImage& image)
{
    // Exact colours are counted, so each antialiased shade is its own entry; only the one farthest
    // in luminance from the background is taken as the text.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // An empty crop gives 1, below 4.5, so it is reported as hard to read.
    if (counts.isEmpty())
        return 1;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    const double back = luminance(background);
    // Starting from the background's own luminance, a picture of one colour gives a ratio of 1.
    double text = back;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (std::abs(luminance(it.key()) - back) > std::abs(text - back))
            text = luminance(it.key());
    // Brighter over darker, whichever is the text: white (1.0) on grey of 0.216 gives 1.05 / 0.266
    // ≈ 3.9, under 4.5.
    return (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
}

// Scroll areas may hold children that reach past the window's edge; the walk stops at the window,
// which itself is not checked.
bool insideScrollArea(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w))
            return true;
    return false;
}

// A dock tabbed behind another is not hidden but parked out of sight by the
// main window; it is looked at with its own tab raised.
bool behindAnotherTab(const QWidget* widget, QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main)
        return false;
    // Starts at the widget itself, so a dock and everything inside it are treated alike.
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        auto* dock = qobject_cast<QDockWidget*>(const_cast<QWidget*>(w));
        if (!dock || main->tabifiedDockWidgets(dock).isEmpty())
            continue;
        // The dock's tab is found by its title among the main window's direct child tab bars; a
        // title matching no visible tab counts as not behind.
        for (const QTabBar* tabs :
             main->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!tabs->isVisibleTo(main))
                continue;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == dock->windowTitle())
                    return i != tabs->currentIndex();
        }
    }
    return false;
}

// E.g. "&File " becomes "File".
QString shown(QString text)
{
    return text.remove('&').trimmed();
}

// What is wrong with a window on screen, one line per fault.
QStringList faults(QWidget* window, const QString& code, const QString& part = QString())
{
    QStringList found;
    // Available geometry leaves out task bars; the frame geometry includes the window's frame.
    const QRect screen = window->screen()->availableGeometry();
    if (window->frameGeometry().width() > screen.width() ||
        window->frameGeometry().height() > screen.height())
        found << QString("window %1x%2 larger than the screen %3x%4")
                     .arg(window->frameGeometry().width())
                     .arg(window->frameGeometry().height())
                     .arg(screen.width())
                     .arg(screen.height());

    // One grab serves both the blank check and the saved screenshot.
    const QImage picture = window->grab().toImage();
    // Scaled to a quarter first, which blends away stray pixels before the colours are counted.
    if (distinctColours(picture.scaled(picture.size() / 4)) < 8)
        found << "blank";

    const QSet<QString> english = code == "en" ? QSet<QString>() : translatedSources(code);
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Skips hidden widgets, widgets of other top-level windows such as popups, and the
        // contents of docks parked behind another tab.
        if (!w->isVisibleTo(window) || w->window() != window || behindAnotherTab(w, window))
            continue;
        const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
        // The window's rectangle is widened by 1 px on each side, so touching its edge is not
        // reported.
        if (!insideScrollArea(w, window) && !window->rect().adjusted(-1, -1, 1, 1).contains(area))
            found << QString("%1 \"%2\" reaches out of the window")
                         .arg(w->metaObject()->className(), w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts << label->text();
            // Word-wrapping labels are left out, as they are not measured against their one-line
            // width.
            if (!label->wordWrap() && !label->text().isEmpty() &&
                label->width() < label->sizeHint().width())
                found << QString("label \"%1\" cut: %2 of %3 px")
                             .arg(label->text())
                             .arg(label->width())
                             .arg(label->sizeHint().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << button->text() << button->toolTip();
            // Only buttons with text are measured; an icon-only button's tooltip is still
            // gathered.
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                found << QString("button \"%1\" cut: %2 of %3 px")
                             .arg(button->text())
                             .arg(button->width())
                             .arg(button->sizeHint().width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            texts << combo->toolTip();
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
                // E.g. 120 px of text and a 16 px icon need 152 px with the fixed 16 px allowance.
                const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) +
                                   combo->iconSize().width() + 16;
                if (combo->width() < needed)
                    found << QString("choice \"%1\" cut: %2 of %3 px")
                                 .arg(combo->itemText(i))
                                 .arg(combo->width())
                                 .arg(needed);
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // One grab of the bar serves every item; actionGeometry is in the bar's coordinates,
            // as the grab is.
            const QImage menus = bar->grab().toImage();
            for (QAction* action : bar->actions()) {
                texts << action->text();
                // Inside the item, clear of the bar's edges.
                const double ratio =
                    contrast(menus.copy(bar->actionGeometry(action).adjusted(2, 3, -2, -3)));
                if (ratio < 4.5)
                    found << QString("menu \"%1\" hard to read: contrast %2")
                                 .arg(action->text())
                                 .arg(ratio, 0, 'f', 1);
            }
        } else if (auto* toolBar = qobject_cast<QToolBar*>(w)) {
            for (QAction* action : toolBar->actions()) {
                texts << action->toolTip();
                QWidget* item = toolBar->widgetForAction(action);
                // A tool-bar button pushed out of view is no longer visible; separators and
                // actions without a widget are skipped.
                if (!action->isSeparator() && item && !item->isVisible())
                    found
                        << QString("tool-bar button \"%1\" falls off the bar").arg(action->text());
            }
        }
    }
    // Persian has no Latin letters: a Latin word there is one the program
    // never handed to the translation, beyond names and abbreviations.
    const QRegularExpression latinWord("[A-Za-z]{2,}");
    // Removed before the Latin checks: the sample's name, program, format and key names, links,
    // paths and file patterns. E.g. "Export GeoTIFF (*.tif)" still leaves "Export" and is
    // reported.
    const QRegularExpression names(
        "North meadow|Bramelin3D|GPS|gpsd|NMEA|PNG|Ctrl|Qt|GeoJSON|KML|GPX|GeoPackage|CSV|"
        "GeoTIFF|GIS|http\\S*|/\\S*|\\*\\.\\w+|((Ctrl|Shift|Alt)\\+)+\\w+|\\bF1\\b");
    // Persian writes its numbers in its own digits.
    const QRegularExpression latinDigit("[0-9]");
    for (const QString& text : texts) {
        if (english.contains(shown(text)) ||
            (code == "fa" && QString(shown(text)).remove(names).contains(latinWord)))
            found << QString("untranslated \"%1\"").arg(shown(text));
        if (code == "fa" && QString(shown(text)).remove(names).contains(latinDigit))
            found << QString("Latin digits in \"%1\"").arg(shown(text));
    }

    // Only Persian is expected right to left; cleanup resets the application's direction after
    // each row.
    const Qt::LayoutDirection direction = code == "fa" ? Qt::RightToLeft : Qt::LeftToRight;
    if (window->layoutDirection() != direction)
        found << "laid out in the wrong direction";

    // Files are named class, part, language and screen size, e.g. <class>-<dock>-de-1920x1080.png.
    const QString folder = qEnvironmentVariable("B3D_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QString("%1/%2%3-%4-%5x%6.png")
                         .arg(folder, window->metaObject()->className(), part, code)
                         .arg(screen.width())
                         .arg(screen.height()));
    // The same text on several widgets, or the same fault in several passes, is reported once.
    found.removeDuplicates();
    return found;
}

} // namespace

class TestScreens : public TestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindow_data() { languages(); }
    void mainWindow();
    void optionsDialog_data() { languages(); }
    void optionsDialog();
    void helpWindow_data() { languages(); }
    void helpWindow();
    void mapWindowWithoutNetwork_data() { languages(); }
    void mapWindowWithoutNetwork();
    void processDialog_data() { languages(); }
    void processDialog();
    void guidanceWindow_data() { languages(); }
    void guidanceWindow();

private:
    static void languages();
    // The main window as the program shows it, with a dataset on screen.
    std::unique_ptr<GUI> showProgram(const QString& code);
};

void TestScreens::init()
{
    // QVERIFY fails the test if the link cannot be made, e.g. when that path already exists.
    TestBase::init();
    // The language files, manual and shaders of the build.
    QVERIFY(QFile::link(QStringLiteral(B3D_APP_DIR) + "/res", appDir() + "/res"));
}

void TestScreens::initTestCase()
{
    // The look of the program: its style sheet and its default font size.
    QFile style(":/styles/Orvel_dark.qss");
    QVERIFY(style.open(QIODevice::ReadOnly));
    // Set once for the whole run, so every window of every row is measured with this look.
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    QFont font = QApplication::font();
    font.setPointSize(14);
    QApplication::setFont(font);
}

void TestScreens::cleanup()
{
    // Put back so that a right-to-left direction left by a Persian row cannot carry into the next
    // row.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    TestBase::cleanup();
}

void TestScreens::languages()
{
    // Rows are named by code, so a failure reads e.g. "mainWindow(fa)".
    QTest::addColumn<QString>("code");
    for (const QString& code : kLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

std::unique_ptr<GUI> TestScreens::showProgram(const QString& code)
{
    auto gui = std::make_unique<GUI>(nullptr, code, false);
    // Fills the primary screen's available area, so each window is checked at the size of the
    // screen under test.
    gui->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    gui->show();
    // qFatal rather than QVERIFY, because QVERIFY cannot return a value from this function.
    if (!QTest::qWaitForWindowExposed(gui.get()))
        qFatal("main window not exposed");
    // "North meadow" is among the names the Persian checks remove, so the sample's title is not
    // reported.
    gui->openFile(writeSample(appDir() + "/North meadow.b3d", "North meadow"));
    QTest::qWait(200);
    return gui;
}

void TestScreens::mainWindow()
{
    QFETCH(QString, code);
    auto gui = showProgram(code);
    QStringList found = faults(gui.get(), code);
    // Every panel that shares its place with another, with its own tab raised.
    for (QDockWidget* dock : gui->findChildren<QDockWidget*>()) {
        // Untabbed docks were already seen in the first pass.
        if (!dock->isVisibleTo(gui.get()) || gui->tabifiedDockWidgets(dock).isEmpty())
            continue;
        // Raising the dock brings its tab forward, so behindAnotherTab now lets its contents be
        // checked; the dock's name keeps its screenshot apart.
        dock->raise();
        QTest::qWait(100);
        found << faults(gui.get(), code, "-" + dock->objectName());
    }
    found.removeDuplicates();

    // The language menu marks the running language, readably.
    QMenu* languages = gui->languageMenu();
    languages->popup(gui->mapToGlobal(QPoint(100, 100)));
    QVERIFY(QTest::qWaitForWindowExposed(languages));
    QAction* active = nullptr;
    // Should several entries be checked, the last one is taken.
    for (QAction* action : languages->actions())
        if (action->isChecked())
            active = action;
    QVERIFY(active);
    QCOMPARE(active->data().toString(), code);
    const QImage menu = languages->grab().toImage();
    // The text only, clear of the flag beside it.
    const QRect entry = languages->actionGeometry(active);
    // A 40 px strip on the flag's side is cut off, left or right by direction: a 200x30 entry
    // keeps 158x24.
    const QRect text =
        languages->isRightToLeft() ? entry.adjusted(2, 3, -40, -3) : entry.adjusted(40, 3, -2, -3);
    const double ratio = contrast(menu.copy(text));
    if (ratio < 4.5)
        found << QString("active language hard to read: contrast %1").arg(ratio, 0, 'f', 1);
    // Closed before the verdict, so a failing row does not leave the menu open.
    languages->hide();
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestScreens::optionsDialog()
{
    QFETCH(QString, code);
    auto gui = showProgram(code);
    QStringList found;
    // Installed before gui->options(), so it handles the dialog that call executes and checks each
    // tab in turn.
    dialogs().answerExec([&](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!dialog)
            return 0;
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return 0;
        auto* tabs = dialog->findChild<QTabWidget*>();
        // A dialog without a tab widget yields no faults at all.
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QTest::qWait(50);
            for (const QString& fault : faults(dialog, code, QString::number(i)))
                found << tabs->tabText(i) + ": " + fault;
        }
        dialog->reject();
        return int(QDialog::Rejected);
    });
    gui->options();
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestScreens::helpWindow()
{
    QFETCH(QString, code);
    auto gui = showProgram(code);
    gui->help();
    HelpWindow* help = gui->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The manual's first heading is there, in the language's own words.
    QTRY_VERIFY_WITH_TIMEOUT(webPageText(help->view()->page()).size() > 200, 30000);
    QTest::qWait(300);
    const QStringList found = faults(help, code);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestScreens::mapWindowWithoutNetwork()
{
    QFETCH(QString, code);
    auto gui = showProgram(code);
    // The map provider's page, and nothing listens on port 1 here: the map
    // cannot load.
    gui->settings()->setValue("map/provider", "google");
    gui->settings()->setValue("map/host", "https://127.0.0.1:1");
    expectLog(QRegularExpression("google is not defined"));
    gui->activateShowMapData({48.1173f, 11.5167f, 48.118f, 11.517f});
    // The map opens as a new top-level window, found by comparing against this list; qobject_cast
    // leaves null if it is not a web view.
    const QWidgetList before = QApplication::topLevelWidgets();
    gui->showMapData();
    QWebEngineView* map = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w))
            map = qobject_cast<QWebEngineView*>(w);
    QVERIFY(map);
    QVERIFY(QTest::qWaitForWindowExposed(map));
    const QString heading =
        QCoreApplication::translate("MapWindow", "The map could not be loaded.");
    // Without a translation the text check below would pass even for an untranslated page.
    if (code != "en")
        QVERIFY(heading != "The map could not be loaded.");
    QTRY_VERIFY_WITH_TIMEOUT(webPageText(map->page()).contains(heading), 30000);
    QTest::qWait(300);
    const QStringList found = faults(map, code);
    // Closed before the verdict, so a failing row does not leave the map open.
    map->close();
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestScreens::processDialog()
{
    QFETCH(QString, code);
    auto gui = showProgram(code);
    // The terrain must be ready before processing can be started.
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    QStringList found;
    bool shownDialog = false;
    dialogs().answerExec([&](QObject* object) {
        auto* dialog = qobject_cast<ProcessDialog*>(object);
        if (!dialog)
            return 0;
        shownDialog = true;
        dialog->show();
        QSignalSpy ready(dialog, &ProcessDialog::previewReady);
        // Waits up to 10 s for the preview only while the dialog is still computing.
        if (!QTest::qWaitForWindowExposed(dialog) || (dialog->isComputing() && !ready.wait(10000)))
            found << "not shown";
        // The sizes and notes of the result are laid out.
        QTest::qWait(100);
        found << faults(dialog, code);
        return int(QDialog::Rejected);
    });
    gui->mainWidget()->process();
    // Without this a dialog that never appeared would pass with no faults.
    QVERIFY(shownDialog);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestScreens::guidanceWindow()
{
    QFETCH(QString, code);
    auto gui = showProgram(code);
    // Tiles come from port 1, where nothing listens, so none load.
    GuidanceWindow window({12, 48.1173, 11.5167, ""}, {},
                          {"http://127.0.0.1:1/{z}/{x}/{y}.png", ""});
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Moves the position once and lets the window redraw before it is checked.
    window.updatePosition(48.1180, 11.5150);
    QTest::qWait(300);
    const QStringList found = faults(&window, code);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

B3D_WEBENGINE_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
