# The recording window and its pieces: row maths, tone choice, field preview
# wavelet analysis, the walk recorder and the walk journal in analysis/ (core
# library); window, device information, field size steppers, sound, live
# display, walking direction and name dialog in ui/ (UI library).
list(APPEND RECORDER_CORE_SOURCES
    analysis/FieldPreview.cpp
    analysis/RowMath.cpp
    analysis/RowQuality.cpp
    analysis/Walk.cpp
    analysis/WalkJournal.cpp
    analysis/WalkRecorder.cpp
    analysis/ToneSwitcher.cpp
    analysis/WaveletAnalyzer.cpp
)
list(APPEND RECORDER_UI_SOURCES
    ui/DeviceInfoWidget.cpp
    ui/DimensionStepper.cpp
    ui/MissedRowsDialog.cpp
    ui/NameWidget.cpp
    ui/PainterWidget.cpp
    ui/RecordingWindow.cpp
    ui/SoundWorker.cpp
    ui/WalkingDirectionPainterWidget.cpp
    ui/WalkingDirectionWidget.cpp
)
