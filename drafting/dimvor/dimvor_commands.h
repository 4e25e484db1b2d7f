// The commands of Dimvor, each run by its number from the entry's dispatch table.
#pragma once

namespace dimvor {

// Series of aligned dimensions from a reference point.
void BaselineDimensions();  // 101: stacked, each further out
void OrdinateDimensions();  // 102: on one line, the texts across it

// Marks on selected dimensions.
void InspectionDimension();   // 103: oval frame, optionally with the inspection scope
void TheoreticalDimension();  // 104: rectangular frame
void NotToScaleDimension();   // 105: line under the text
void AuxiliaryDimension();    // 106: text in parentheses
void RawPartDimension();      // 107: text in square brackets

// Circles and arcs, with the recognition of threads.
void DiameterDimensions();  // 108: circles that are no threads
void ThreadDimensions();    // 109: arcs that are threads
void ThreadPitch();         // 110: the pitch behind selected dimensions

// Edits of the texts of selected dimensions.
void AdditionalText();         // 111: a typed text behind the number
void CancelAssociativity();    // 112
void RecomputeValue();         // 113: the number measured again, prefix and suffix kept
void MoveTextAcross();         // 114: by a typed distance across the text's direction
void MoveTextAlong();          // 115: by a typed distance along it

// 116: a circled letter that modifies a geometrical tolerance.
void ToleranceModifierSymbol();

}  // namespace dimvor
