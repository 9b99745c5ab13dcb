// Command numbers: what a menu entry, a hot key, a status-line item or a
// button asks the application to do. The application's own commands start
// at 2000, so that none can take the number of one of the general window
// and dialog commands below it (quit, menu, close, zoom, OK, Cancel, ...).
#pragma once

#include <cstdint>

namespace brenmarrow {

using CommandId = uint16_t;

// Framework commands.
constexpr CommandId cmQuit = 1;
constexpr CommandId cmMenu = 3;
constexpr CommandId cmClose = 4;
constexpr CommandId cmZoom = 5;
constexpr CommandId cmResize = 6;
constexpr CommandId cmNext = 7;
constexpr CommandId cmPrev = 8;
constexpr CommandId cmOK = 10;
constexpr CommandId cmCancel = 11;
constexpr CommandId cmYes = 12;
constexpr CommandId cmNo = 13;

// Application commands.
constexpr CommandId cmOpenFile = 2000;
constexpr CommandId cmAbout = 2001;
constexpr CommandId cmVideo = 2002;
constexpr CommandId cmConsoleEnter = 2003;  // the console input window's button
constexpr CommandId cmShowConsoleInput = 2004;
constexpr CommandId cmShowConsoleOutput = 2005;
constexpr CommandId cmShowOffsetViewer = 2006;
constexpr CommandId cmShowGameViewer = 2007;
constexpr CommandId cmSearchDialog = 2008;
constexpr CommandId cmCompareDialog = 2009;
constexpr CommandId cmPutDialog = 2011;
constexpr CommandId cmCredits = 2016;
constexpr CommandId cmWeb = 2017;
constexpr CommandId cmMail = 2018;
constexpr CommandId cmUndo = 2019;
constexpr CommandId cmHelp = 2020;
constexpr CommandId cmSuspend = 2021;

}  // namespace brenmarrow
