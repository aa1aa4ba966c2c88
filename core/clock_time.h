// A clock time as a person types it ("14:30", "2:30pm", "14:30:15"): read
// into hours, minutes and seconds of the day, or refused with a reason in
// plain words that a prompt can show as it is.
#pragma once

struct ClockTime {
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
};

// nullptr when text is a clock time (*out then holds it); otherwise the
// reason it is not one, a sentence without the text itself. Blanks around
// the time are ignored; am and pm in any case, with or without a blank
// before them: "12:00am" is midnight, "12:00pm" noon.
const char* ParseClockTime(const char* text, ClockTime* out);
