#pragma once

/// Names the running application: its name, its version (as the build defines it) and the
/// desktop entry its windows belong to. Call once, after the QApplication exists.
void describeApplication();
