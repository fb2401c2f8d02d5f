#pragma once

#include "survey/report/ReportDocument.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

class DataSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QThread;
class QVBoxLayout;

// File › Report…: the survey report of the shown dataset, its pages shown
// as they will print, the paper and whether the 3D view is added to
// choose, and "Save PDF…" to write it. The dataset is copied when the
// dialog opens; gathering, laying out and writing run on a thread of their
// own, so the window answers at once however large the field.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    // grabView gives the 3D view as it is on screen; it is called on this
    // thread when the view is first added.
    ReportDialog(const DataSet& dataSet, int colormap, std::function<QImage()> grabView,
                 QWidget* parent = nullptr);
    ~ReportDialog() override;

    bool isBusy() const { return m_thread != nullptr; }
    // The pages shown, once previewReady() came.
    const std::vector<QImage>& pages() const { return m_pages; }
    QComboBox* paperBox() const { return m_paper; }
    QCheckBox* viewBox() const { return m_withView; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* statusLabel() const { return m_status; }

public slots:
    // Asks for a file name and writes the PDF.
    void save();

signals:
    void previewReady();
    // The PDF was written (ok) or not; the user has been told.
    void saved(const QString& path, bool ok);

private:
    template <typename Work, typename Done> void runInBackground(Work work, Done done);
    void threadFinished();
    void rebuild();
    void showPages();
    void setBusy(bool busy, const QString& text);

    std::shared_ptr<const DataSet> m_dataSet;
    int m_colormap;
    std::function<QImage()> m_grabView;
    QImage m_view;
    std::shared_ptr<const ReportSource> m_source;
    std::shared_ptr<const ReportDocument> m_document;
    std::vector<QImage> m_pages;
    unsigned m_generation = 0;
    QThread* m_thread = nullptr;
    std::function<void()> m_queued;

    QComboBox* m_paper;
    QCheckBox* m_withView;
    QPushButton* m_save;
    QLabel* m_status;
    QVBoxLayout* m_pageLayout;
};
