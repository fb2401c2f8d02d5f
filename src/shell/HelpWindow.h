#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QWebEngineView;

// The manual, shown inside the program, so that it needs no web browser on
// the machine: its pages with Back and Forward buttons.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(const QUrl& page);

    void showPage(const QUrl& page);
    QWebEngineView* view() const { return m_view; }

private:
    QWebEngineView* m_view;
    QPushButton* m_backButton;
    QPushButton* m_forwardButton;
};
