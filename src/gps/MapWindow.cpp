#include "gps/MapWindow.h"

#include "gps/MapPage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>

QWebEngineView* MapWindow::show(const std::vector<float>& positions, const QString& host)
{
    const QString page = MapPage::build(positions, host);
    if (page.isEmpty())
        return nullptr;
    // A window of its own: nothing keeps it, it lives until the user closes it.
    auto* view = new QWebEngineView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setHtml(page, QUrl());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    view->setGeometry(static_cast<int>(available.width() * 0.5 - 400),
                      static_cast<int>(available.height() * 0.5 - 300), kWidth, kHeight);
    view->show();
    return view;
}
