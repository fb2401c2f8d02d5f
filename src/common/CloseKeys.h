#pragma once

class QWidget;

// Lets Esc and the platform's Close key (Ctrl+W, Ctrl+F4) close a window of
// its own (help, guidance, enlarged pictures). Call once for the window.
namespace CloseKeys {

void install(QWidget* window);

} // namespace CloseKeys
