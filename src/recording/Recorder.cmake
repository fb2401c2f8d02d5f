# The recording window and its pieces: row maths, tone choice, field preview
# and wavelet analysis in the core library; window, sound, live display,
# walking direction and name dialog in the UI library.
list(APPEND RECORDER_CORE_SOURCES
    FieldPreview.cpp
    RowMath.cpp
    ToneSwitcher.cpp
    WaveletAnalyzer.cpp
)
list(APPEND RECORDER_UI_SOURCES
    NameWidget.cpp
    PainterWidget.cpp
    RecordingWindow.cpp
    SoundWorker.cpp
    WalkingDirectionPainterWidget.cpp
    WalkingDirectionWidget.cpp
)
