#pragma once

// The program's message loop around its one window: it runs until the window
// has closed, and ends only once the handler that was running at that moment
// has returned, so the window, and with it the engine, outlives that handler.

class TTarvoloForm;

/// Shows `form` and runs the message loop until it has closed and the handler
/// that closed it has returned; a window destroyed from outside has closed
/// too. Gives the exit status, 0.
int RunUntilClosed(TTarvoloForm& form);
