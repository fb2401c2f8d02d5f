/*
 * Builds the help window: a web view under a row of Back and Forward buttons, both wired to the
 * view's history. The window is sized to a reading area fitted to the primary screen, then shows
 * its first page through showPage.
 */
#include "shell/HelpWindow.h"

#include "common/CloseKeys.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

HelpWindow::HelpWindow(const QUrl& page)
{
    setWindowTitle(tr("Bramelin3D Help"));
    CloseKeys::install(this);
    m_view = new QWebEngineView(this);
    m_backButton = new QPushButton(tr("Back"), this);
    m_backButton->setToolTip(tr("Show the page shown before."));
    m_forwardButton = new QPushButton(tr("Forward"), this);
    m_forwardButton->setToolTip(tr("Show the next page again."));
    connect(m_backButton, &QPushButton::clicked, m_view, &QWebEngineView::back);
    connect(m_forwardButton, &QPushButton::clicked, m_view, &QWebEngineView::forward);
    // Shared by the urlChanged connection and the call just below, so both buttons start disabled
    // while the history is empty and follow every later navigation.
    const auto updateButtons = [this] {
        m_backButton->setEnabled(m_view->history()->canGoBack());
        m_forwardButton->setEnabled(m_view->history()->canGoForward());
    };
    connect(m_view, &QWebEngineView::urlChanged, this, updateButtons);
    updateButtons();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_forwardButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);

    // A reading size, never larger than the screen.
    QRect area(0, 0, 1100, 850);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Example: a 1280×800 available area gives 1152×720 at 90%, so the 1100×850 area becomes
        // 1100×720 and is then centred on the screen.
        area.setSize(area.size().boundedTo(available.size() * 0.9));
        area.moveCenter(available.center());
    }
    setGeometry(area);
    showPage(page);
}

void HelpWindow::showPage(const QUrl& page)
{
    // Asking for the page already shown does nothing, so it is not loaded again.
    if (m_view->url() != page)
        m_view->setUrl(page);
}
