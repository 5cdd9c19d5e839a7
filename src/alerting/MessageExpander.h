#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TAlert;

/// What the message variables of an alert text stand for.
struct TMessageValues {
    std::string group;   ///< %g
    std::string server;  ///< %d: the server's name, or its address when it has none
    std::string service; ///< %s: "type" or "type/sub-name"
    std::string message; ///< %m: the peer's reply
    std::string status;  ///< %w: the status word
    std::string rtt;     ///< %r: in ms
    std::string code;    ///< %c: the peer's reply code
    std::string kind;    ///< %t: "Down alert" or "Up alert"
    std::string address; ///< %i
    /// In a test a value cut by a width stands for the rest of the expansion, so "%3g %g" gives "Tes Tes".
    bool cutsStand = false;

    static TMessageValues Of(const TAlert& alert);

    /// The fixed values of a test send.
    static TMessageValues Sample();
};

/// Replaces the message variables: "%g", "%d", "%s" and "%m" may carry a width in characters ("%5g"), the
/// others not; letters count in either case, and "%" has no escape. The variables are replaced in the order
/// g, d, s, m, w, r, c, t, i, and a value put in from the station's own names is scanned by the variables that
/// come after it, so a group name that holds "%s" shows the service. What the peer sent (%m, %c) is never
/// scanned again. With `cutsStand`, a cut value is the value from there on.
std::string ExpandMessage(std::string_view text, const TMessageValues& values);

/// Splits a parameter text into the words of a command line, then expands each word on its own, so that no
/// value can add, remove or shift a word. Blanks separate words; double quotes keep blanks in a word and are
/// removed, and "" is an empty word. A value cut with `cutsStand` stays cut in the words after it.
std::vector<std::string> ExpandWords(std::string_view text, const TMessageValues& values);

/// The words of a parameter text, as ExpandWords splits it.
std::vector<std::string> SplitWords(std::string_view text);
