#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the name of a finished recording. Only OK closes it: Escape and
// the window's close control leave it open, so a recording always gets a name.
class NameWidget : public QDialog
{
    Q_OBJECT

public:
    explicit NameWidget(const QString& defaultName, QWidget* parent = nullptr);

    QString name() const;
    QLineEdit* lineEdit() const { return m_lineEdit; }
    QPushButton* okButton() const { return m_okButton; }

public slots:
    // Only hides the dialog, which ends its modal loop.
    void accept() override;
    void done(int result) override;
    void reject() override;

private:
    QLineEdit* m_lineEdit;
    QPushButton* m_okButton;
};
