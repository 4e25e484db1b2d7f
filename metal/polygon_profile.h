// The polygon profile (command 400): a steel profile drawn along a selected polyline or a picked outline, as
// mitred straight pieces or as one bent part, each a group "Profil" with its parts information.
#pragma once

#include <cstdint>

class CQuorInfo;

// What one run hands its builders: the run's information block, begun with the profile's designation, article
// number, standard and maker, and the chosen profile's weight per metre and price per kilogram.
struct PolygonProfileParts {
  CQuorInfo* info;
  double weightPerMetre;
  double pricePerKilogram;
};

// Command 400: the dialog "Profil polygonförmig", its settings in section "Polygon-Profil", then the profile along
// the path the dialog's button asks for. Returns 0.
int16_t RunPolygonProfile();

// Along a polyline the user selects: 1 when nothing was selected, 0 otherwise. `bent` 1 builds one bent part with
// the bending radius; a path of fewer than 3 vertices is never bent.
int16_t BuildProfileAlongPolyline(double height, int alignment, double offset, int bent, double bendingRadius,
                                  const PolygonProfileParts& parts);
// Along the outline of an area the user picks: 1 when no outline was picked, 0 otherwise.
int16_t BuildProfileAlongContour(double height, int alignment, double offset, int bent, double bendingRadius,
                                 const PolygonProfileParts& parts);
