#pragma once
// Haptics: a short buzz of the device in the player's hand, where it has one: the phone's
// vibration in the browser (navigator.vibrate, which browsers without it ignore); nothing on
// the desktop. Every request is counted, whether the device buzzes or not, so that tests and
// the developer can see what the game asked for.
namespace engine {

class Haptics {
  public:
    // Asks for a buzz of `milliseconds` (at most a second; 0 or less asks for nothing).
    static void Vibrate(int milliseconds);
    // Requests since the process state was last reset.
    static int requests();

  private:
    static void Buzz(int milliseconds);  // the platform's part
};

}  // namespace engine
