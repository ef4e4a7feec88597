#pragma once

#include <QString>

namespace app {

/// A kept person's name as it is set into a line of other text: the list's "Ann Lee, born
/// 3/15/1960", the status line, the chart's description, the pictures' captions and titles, the
/// questions the window asks. A name is whatever someone typed, in any script and with any
/// invisible character in it; the bidirectional algorithm would let a right-to-left letter or a
/// direction override in it turn the words and the date after it around. Here it comes back in a
/// first-strong isolate (U+2068 ... U+2069), which takes its direction from its own first letter
/// and leaves the line's alone. The embeddings, overrides and isolates the name opens are closed
/// inside the isolate, and a closing isolate it has no opening for is left out, so that nothing
/// in it reaches past its end.
QString isolatedName(const QString& name);

} // namespace app
