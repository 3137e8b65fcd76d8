// A helper program run by the batch front end (the renderer, LibreOffice), never outliving the run.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs argumenti[0] with its arguments in a process group of its own, killed when this process
// dies, and waits for it at most rok; tiho sends its output nowhere. Returns its wait status.
// Throws std::runtime_error: neuspjehPokretanja + "nije moguće pokrenuti: …" when it cannot be
// started, neuspjeh + "nije moguće pratiti: …" when it cannot be waited for, and neuspjeh +
// "nije završio u N s pa je prekinut" + poRoku + "." when it overruns (its group is killed).
int PokreniSRokom(std::vector<std::string> argumenti, std::chrono::milliseconds rok, bool tiho,
                  const std::string& neuspjehPokretanja, const std::string& neuspjeh,
                  const std::string& poRoku);
