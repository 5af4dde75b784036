#pragma once

// The lines that a script may use and the fields of the state. Each topic is a file in this folder.
namespace zarvo {

class Driver;

void AddWatchingLines(Driver& driver);
void AddCareerLines(Driver& driver);
void AddDeviceLines(Driver& driver);
void AddUiLines(Driver& driver);
void AddPerformanceLines(Driver& driver);
void AddMonkeyLines(Driver& driver);
void AddProgressLines(Driver& driver);

inline void AddAllLines(Driver& driver) {
  AddWatchingLines(driver);
  AddCareerLines(driver);
  AddDeviceLines(driver);
  AddUiLines(driver);
  AddPerformanceLines(driver);
  AddMonkeyLines(driver);
  AddProgressLines(driver);
}

}  // namespace zarvo
