// Brings the game to where its first screens would, without them.
#pragma once

namespace tarvo {

namespace drive {
class Driver;
}

// Loads the tables and makes an empty scene the screen manager's current one. It stands in for the title.
void showEmptyScene(drive::Driver& driver);
// Goes through the three logins over HTTP, and loads the player.
void logInWithoutScreens(drive::Driver& driver);

}  // namespace tarvo
