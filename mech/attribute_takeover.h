// Commands 130, 131 and 132: the group, the layer, or both of a picked element become the host's current
// drawing attributes.
#pragma once

#include <cstdint>

#include "hostapi/records.h"

// What a take-over copies from the picked element.
enum class TakeOver { Group, Layer, LayerAndGroup };

// The set handed back to the host: the picked element's field(s) copied into the current set, and the mask of
// the copied fields and of every current field the host has set (a layer or group not -1, a byte field not
// 255), so that unset fields stay unset.
AttributeSet TakeOverAttributes(const AttributeSet& current, const AttributeSet& picked, TakeOver what);

int16_t RunGruppeUebernehmenCommand();       // 130
int16_t RunLayerUebernehmenCommand();        // 131
int16_t RunLayerGruppeUebernehmenCommand();  // 132
