#pragma once

/// Names the running application: its name, its version "1.00.0003" (as Qt reports it) and the
/// desktop entry its windows belong to. Call once, after the QApplication exists.
void describeApplication();
