// Asks the server whether this version may still be played, and for the remote switches.
#pragma once

// Returns at once; the reply is acted on when it comes.
void start_version_check();
