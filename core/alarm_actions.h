// Alarm actions: choose the file, play or run it, and the hidden media window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/global_record.h"  // Handle

// The hidden media window that plays an alarm's audio file, shared with the
// ticking thread's media watch (through std::atomic_ref).
struct MediaPlayer {
    uint32_t busy;    // 1 while PlayMedia replaces the window
    Handle window;    // 0: none
    uint32_t endPos;  // the file's end; nonzero while a file plays
};
MediaPlayer& Media();

void SelectAlarm(uint32_t view);
// Replaces folder (capacity cap) by a random file in it; returns the number
// of names listed, or 0 when no file could be chosen (folder unchanged).
uint32_t PickRandomFile(char* folder, size_t cap, const char* pattern);
void PlayAlarm();
void PlayMedia(const char* file);  // window thread only (CMD_PLAY_MEDIA)
void CloseMedia();                 // window thread only (CMD_TERMINATE_SOUND)
void MediaWatch();                 // ticking thread, end of every pass
