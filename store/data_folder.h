#pragma once

void ChooseDataFolder();  // sets programFolder and dataFolder, both ending in a backslash
