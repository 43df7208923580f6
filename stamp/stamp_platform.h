#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/profile_store.h"
#include "stamp/stamp_messages.h"

namespace koyomaru::stamp {

// What differs between the platforms: how text reaches and leaves the command, and which
// profile functions read the settings file. Inside, text is code page 932.

// The command line's arguments, the program's name first, as UTF-8, which holds whatever the
// user typed: on Windows read from the UTF-16 command line (argv holds the system code page's
// bytes, which on an English or UTF-8 system lose every Japanese character); elsewhere argv.
std::vector<std::string> CommandLineUtf8(int argc, char** argv);

// Code page 932 text as the console takes it: unchanged on Windows, UTF-8 elsewhere.
std::string ConsoleText(std::string_view text);

// Text in UTF-8, the form the arguments are handed over in, as the console takes it: unchanged
// elsewhere, code page 932 on Windows, where what that lacks becomes "?".
std::string ConsoleTextOfUtf8(std::string_view text);

// Writes text made by ConsoleText or ConsoleTextOfUtf8 to standard output or
// standard error; false when not all of it went out, with errno set where the C library
// knows why. A Windows console is given UTF-16 made from code page 932, whatever code page it
// is set to; a file or a pipe gets the bytes themselves.
bool WriteText(std::FILE* stream, std::string_view text);

std::unique_ptr<ProfileStore> PlatformProfileStore();

// The language of the locale the command runs under.
MessageLanguage SystemMessageLanguage();

// True when the console goes away with the command because it was made for it alone, as for
// a start from Explorer; the output would flash past unread.
bool ConsoleClosesOnExit();

// Waits until a key is pressed in the console.
void WaitForKey();

}  // namespace koyomaru::stamp
