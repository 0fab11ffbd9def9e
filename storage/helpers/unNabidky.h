#pragma once
// What kind of property an offer is read for, and where an offer comes from.

#include <cstdint>

enum TDruhNemovitosti : std::uint8_t { dnNeznamy = 0, dnDum = 1, dnByt = 2, dnPozemek = 3 };
enum TDruhAkce : std::uint8_t { daProdej = 0, daPronajem = 1 };

// The source of an offer: -1 to 5.
using TWWWServer = int;
enum : TWWWServer {
  kZdrojNeznamy = -1,
  kZdrojRegistr = 0,
  kZdrojPortalA = 1,
  kZdrojPortalB = 2,
  // The sister site of portal B as a choice of its own; never detected.
  kZdrojPortalBSesterska = 3,
  kZdrojPortalC = 4,
  // Recognised, but no reader exists.
  kZdrojPortalD = 5,
};
