// The first run's question: Simple mode or not.
#pragma once

// Asks it, unowned (the main window is not made yet), and applies the answer:
// Simple mode on a yes, the full program on a no or when no prompt could be shown.
void AskFirstRunQuestion();
