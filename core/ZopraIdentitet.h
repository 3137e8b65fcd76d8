// Identities that stay the same from one export to the next: the project's identifier, kept in
// the project file, and name-based UUIDs (RFC 4122, version 5: SHA-1 of a namespace and a name)
// derived from it for every object a model or a bar list names.
#pragma once

#include "core/ZopraTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zopra {

using TUuid = std::array<std::uint8_t, 16>;
using TSha1 = std::array<std::uint8_t, 20>;

// The SHA-1 digest of the bytes (FIPS 180-4): "abc" gives a9993e36 4706816a ba3e2571 ….
TSha1 Sha1(std::string_view bajtovi);
// The name-based UUID of version 5: the first 16 bytes of SHA-1(prostor ‖ ime), version and
// variant bits set. The same namespace and name give the same UUID on every machine.
TUuid UuidIzImena(const TUuid& prostor, std::string_view ime);
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
std::string TekstUuida(const TUuid& u);
// The UUID of such a text (either letter case); nothing for any other text.
std::optional<TUuid> CitajUuid(std::string_view tekst);

// A new random identifier (version 4) for a project saved for the first time.
std::string NoviIdentifikatorProjekta();
// The project's identifier: the stored one; for a project that has none yet (never saved, or
// saved before projects had one), one derived from the project file's content, which the first
// save replaces by a stored one.
TUuid IdentifikatorProjekta(const TUlaz& u);

}  // namespace zopra
