#pragma once

// The companion programs of the product configuration's function table.
// FindFunction0 and FindFunction1 locate the programs of functions 0 and 1:
// the "Path" value of the registry key the configuration names for the
// function; for the lighting console (function 1) also the key "Path" of the
// INI section Feltrano. The path is stored in the configuration only when
// the program file exists; otherwise the function keeps an empty path.
void FindFunction0();
void FindFunction1();
