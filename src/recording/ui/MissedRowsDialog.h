#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

// Asked when the link comes back after a loss long enough for the probe to
// have finished rows meanwhile: those rows were not recorded, and every
// later row would be placed one or more rows off. The operator says which
// row is being walked now (proposed from the time away) and chooses how the
// grid stays true: the rows from the one the link was lost in up to the one
// walked now become unknown rows, or the walk goes back to the row where the
// link was lost. Escape and the close control leave it open.
class MissedRowsDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice { MarkUnknown = 1, WalkAgain = 2 };

    // Rows count from 1 as the window shows them.
    MissedRowsDialog(qint64 awayMs, int lostRow, int proposedRow, QWidget* parent = nullptr);

    // The row being walked now, as the operator set it.
    int rowNow() const;
    Choice choice() const { return m_choice; }

    QSpinBox* rowBox() const { return m_rowBox; }
    QPushButton* markButton() const { return m_markButton; }
    QPushButton* walkAgainButton() const { return m_walkAgainButton; }

public slots:
    void done(int result) override;
    void reject() override;

private:
    void choose(Choice choice);
    void updateMarkText();

    int m_lostRow;
    Choice m_choice = WalkAgain;
    bool m_chosen = false;
    QSpinBox* m_rowBox;
    QPushButton* m_markButton;
    QPushButton* m_walkAgainButton;
};
