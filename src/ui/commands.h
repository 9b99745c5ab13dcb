// Command numbers: what a menu entry, a hot key, a status-line item or a
// button asks the application to do. The application's own commands start
// at 2000, so that none can take the number of one of the general window
// and dialog commands below it (quit, menu, close, zoom, OK, Cancel, ...).
#pragma once

#include <cstdint>

namespace brenmarrow {

using Command = uint16_t;

// Framework commands.
constexpr Command cmQuit = 1;
constexpr Command cmMenu = 3;
constexpr Command cmClose = 4;
constexpr Command cmZoom = 5;
constexpr Command cmResize = 6;
constexpr Command cmNext = 7;
constexpr Command cmPrev = 8;
constexpr Command cmOK = 10;
constexpr Command cmCancel = 11;
constexpr Command cmYes = 12;
constexpr Command cmNo = 13;

// Application commands.
constexpr Command cmOpenFile = 2000;
constexpr Command cmAbout = 2001;
constexpr Command cmVideo = 2002;
constexpr Command cmConsoleEnter = 2003;  // the console input window's button
constexpr Command cmShowConsoleInput = 2004;
constexpr Command cmShowConsoleOutput = 2005;
constexpr Command cmShowOffsetViewer = 2006;
constexpr Command cmShowGameViewer = 2007;
constexpr Command cmSearchDialog = 2008;
constexpr Command cmCompareDialog = 2009;
constexpr Command cmPutDialog = 2011;
constexpr Command cmCredits = 2016;
constexpr Command cmWeb = 2017;
constexpr Command cmMail = 2018;
constexpr Command cmUndo = 2019;

}  // namespace brenmarrow
