// A text the program shows, written once in a table of the core: `merkeText` marks it for
// Qt's lupdate (which reads it through its option -tr-function-alias) and returns it
// unchanged. The text layer translates it where it is shown, by its context and itself.
#pragma once

namespace kf {

constexpr const char* merkeText(const char* /*kontext*/, const char* quelle) { return quelle; }

}  // namespace kf
