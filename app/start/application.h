#pragma once

namespace app {

/// Names the running application: its name, its version (as the build defines it) and the
/// desktop entry its windows belong to. Call once, after the QApplication exists.
void describeApplication();

/// Gives the C library's locale a UTF-8 character set, as Qt requires, in a session whose locale
/// is C, POSIX, not UTF-8 or not installed; call first in main, before the QApplication exists.
/// Dates, numbers and the window's language still come from the session's own locale.
void chooseUtf8CharacterSet();

} // namespace app
