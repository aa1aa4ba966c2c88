#include "ui/command_line.h"

#include <cstring>

#include "core/global_record.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/until_time.h"
#include "core/window_calls.h"
#include "core/ticker.h"
#include "store/data_folder.h"
#include "store/settings_file.h"
#include "ui/controls.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The working copy: tabs as spaces, and the spaces inside double quotes marked
// so that they do not separate arguments.
struct WorkingCopy {
    char text[kCommandLineCopySize];
    bool guarded[kCommandLineCopySize];
    size_t length;
    bool cut;          // the command line went on past the copy
    bool runsPastCut;  // ... and the copy's last argument is not whole
};

void MakeWorkingCopy(const char* commandLine, WorkingCopy* copy) {
    bool inQuotes = false;
    size_t n = 0;
    for (; n + 1 < kCommandLineCopySize && commandLine[n]; ++n) {
        char c = commandLine[n];
        if (c == '\t') c = ' ';
        if (c == '"') inQuotes = !inQuotes;
        copy->text[n] = c;
        copy->guarded[n] = inQuotes && c == ' ';
    }
    copy->text[n] = '\0';
    copy->length = n;
    copy->cut = commandLine[n] != '\0';
    copy->runsPastCut = copy->cut && (inQuotes || !IsBlank(commandLine[n]));
}

bool Separates(const WorkingCopy& copy, size_t i) { return copy.text[i] == ' ' && !copy.guarded[i]; }

char FoldedPathChar(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c == '/' ? '\\' : c;
}

// The length of the program's own folder when the line starts with it,
// else 0. Unquoted, a path with blanks is still run (the system tries the
// longer names in turn), so the blanks in our own folder end nothing.
size_t OwnFolderLength(const char* text) {
    const char* folder = Folders().programFolder;
    size_t i = 0;
    for (; i < sizeof Folders().programFolder && folder[i]; ++i)
        if (!text[i] || FoldedPathChar(text[i]) != FoldedPathChar(folder[i])) return 0;
    return i;
}

// Where the program's own path ends, after any leading blanks. Quoted, at
// its closing quote, as the system takes it to find the program, so that an
// argument right behind the quote is read; else at the first blank outside
// quotes past our own folder. The path can be as long as a folder allows,
// so it is found on the line itself and never takes room in the copy.
size_t ProgramPathEnd(const char* commandLine, size_t* start) {
    size_t i = 0;
    while (IsBlank(commandLine[i])) ++i;
    *start = i;
    if (commandLine[i] == '"') {
        const char* close = std::strchr(commandLine + i + 1, '"');
        return close ? static_cast<size_t>(close - commandLine) + 1 : std::strlen(commandLine);
    }
    i += OwnFolderLength(commandLine + i);
    bool inQuotes = false;
    for (; commandLine[i] && (inQuotes || !IsBlank(commandLine[i])); ++i)
        if (commandLine[i] == '"') inQuotes = !inQuotes;
    return i;
}

// The program's path without its quotes, cut to the buffer.
uint32_t CopyProgramPath(const char* commandLine, char* buffer, size_t cap) {
    size_t start = 0;
    const size_t end = ProgramPathEnd(commandLine, &start);
    bool empty = true;
    size_t out = 0;
    for (size_t i = start; i < end; ++i) {
        if (commandLine[i] == '"') continue;
        empty = false;
        if (out + 1 < cap) buffer[out++] = commandLine[i];
    }
    if (cap > 0) buffer[out] = '\0';
    return empty ? kArgEmpty : kArgCopied;
}

// The number after "=": decimal digits up to the first other character; a
// number beyond 32 bits stays at the largest one, which the timer then
// limits to its longest time, rather than wrapping round to some small time.
uint32_t SwitchNumber(const char* digits) {
    uint32_t value = 0;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        const uint32_t d = static_cast<uint32_t>(*digits - '0');
        if (value > (0xFFFFFFFFu - d) / 10) return 0xFFFFFFFFu;
        value = value * 10 + d;
    }
    return value;
}

// The first bad /t= of this start-up, told once the line is read; whether
// another /t= set the boxes, so that the notice does not say they kept their time.
char badClockTime[kArgumentSize + 256];
bool clockTimeUsed = false;

// /t=: the boxes get the time until the clock next shows it, days none.
void CountToClockTime(const char* value) {
    ClockTime time;
    const char* reason = ParseClockTime(value, &time);
    UntilAnswer until;
    if (reason == nullptr) {
        until = TimeUntil(time);
        if (!until.found) reason = "The time zone could not be read, so the time left is not known.";
    }
    if (reason != nullptr) {
        if (badClockTime[0] != '\0') return;
        TextCopy(badClockTime, "The time in /t=");
        TextAppend(badClockTime, value);
        TextAppend(badClockTime, " was not used. ");
        TextAppend(badClockTime, reason);
        return;
    }
    clockTimeUsed = true;
    St(G.boxDays, 0);
    St(G.boxHours, until.seconds / 3600);
    St(G.boxMinutes, until.seconds / 60 % 60);
    St(G.boxSeconds, until.seconds % 60);
    AddTo(G.views[0].runState, 1);
}

}  // namespace

uint32_t ReadCommandLineArgument(const char* commandLine, uint32_t n, char* buffer, size_t cap) {
    if (commandLine == nullptr) commandLine = "";
    // An odd count leaves the pairing of quotes unknown: the whole line is ignored.
    size_t quotes = 0;
    for (const char* p = commandLine; *p; ++p)
        if (*p == '"') ++quotes;
    if (quotes % 2 != 0) return kArgOddQuotes;

    if (n == 0) return CopyProgramPath(commandLine, buffer, cap);

    // What follows the program's path is cut at the copy's size; an argument
    // that the cut runs through is not read at all, so "/m=120" never becomes "/m=12".
    size_t pathStart = 0;
    WorkingCopy copy;
    MakeWorkingCopy(commandLine + ProgramPathEnd(commandLine, &pathStart), &copy);
    if (cap > 0) buffer[0] = '\0';

    // The copy starts where the path ends: at a separator, or at the end.
    size_t pos = 0;
    for (uint32_t k = 1; k <= n; ++k) {
        if (k > 1)
            while (pos < copy.length && !Separates(copy, pos)) ++pos;
        if (pos >= copy.length) return kArgMissing;
        // Trailing spaces are a separator followed by an empty argument.
        while (pos < copy.length && Separates(copy, pos)) ++pos;
    }
    const size_t start = pos;
    while (pos < copy.length && !Separates(copy, pos)) ++pos;
    if (pos == copy.length && copy.cut && (pos == start || copy.runsPastCut)) return kArgMissing;

    // The quotes are dropped; an argument longer than the buffer is cut to it.
    bool empty = true;
    size_t out = 0;
    for (size_t i = start; i < pos; ++i) {
        if (copy.text[i] == '"') continue;
        empty = false;
        if (out + 1 < cap) buffer[out++] = copy.text[i];
    }
    if (cap > 0) buffer[out] = '\0';
    return empty ? kArgEmpty : kArgCopied;
}

void InterpretArgument(const char* argument) {
    const size_t length = std::strlen(argument);
    if (length == 0) return;
    // Only the last character decides: any argument ending in g starts view 0.
    const char last = argument[length - 1];
    if (last == 'g' || last == 'G') {
        AddTo(G.views[0].runState, 10);
        return;
    }
    if (length < 3) return;
    ViewRecord& view0 = G.views[0];
    if (std::strncmp(argument, "/s=", 3) == 0) {
        St(G.boxSeconds, SwitchNumber(argument + 3));
        AddTo(view0.runState, 1);
    } else if (std::strncmp(argument, "/m=", 3) == 0) {
        St(G.boxMinutes, SwitchNumber(argument + 3));
        AddTo(view0.runState, 1);
    } else if (std::strncmp(argument, "/h=", 3) == 0) {
        St(G.boxHours, SwitchNumber(argument + 3));
        AddTo(view0.runState, 1);
    } else if (std::strncmp(argument, "/t=", 3) == 0) {
        CountToClockTime(argument + 3);
    } else if (std::strncmp(argument, "/a=", 3) == 0) {
        // The stored text is put aside once, before the first /a= replaces it;
        // the settings are saved with it. The long copy keeps a text that
        // savedTimeUpText is too small for.
        if (Ld(TimeUpOverride().fromCommandLine) != 1) {
            TextCopy(G.savedTimeUpText, view0.timeUpText);
            TextCopy(TimeUpOverride().savedTextLong, view0.timeUpText);
        }
        TextCopy(view0.timeUpText, argument + 3);
        St(TimeUpOverride().fromCommandLine, 1);
    }
}

void ReadCommandLine(const char* commandLine) {
    // The boxes on screen keep the loaded time unless the command line gives one.
    St(G.boxHours, 0);
    St(G.boxMinutes, 0);
    St(G.boxSeconds, 0);
    badClockTime[0] = '\0';
    clockTimeUsed = false;
    char argument[kArgumentSize];
    for (uint32_t n = 1; ReadCommandLineArgument(commandLine, n, argument, sizeof argument) == kArgCopied; ++n)
        InterpretArgument(argument);
    if (Ld(G.boxSeconds) != 0 || Ld(G.boxMinutes) != 0 || Ld(G.boxHours) != 0) PutTimeInBoxes();
    // Only now may the ticking thread take the start-up request and the boxes.
    PublishStartupRequest();
    // After the request, so a count the line started is not held up by it.
    if (badClockTime[0] != '\0') {
        if (!clockTimeUsed) TextAppend(badClockTime, " The boxes keep their time.");
        AskPrompt(PromptKind::kLongText, badClockTime, "OK", "", Ld(Handles().mainWindow) != 0);
    }
}
