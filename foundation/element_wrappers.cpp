// Run-time class records of the element wrappers.
#include "foundation/element_wrappers.h"

// Gives the group entry class and each element wrapper its run-time class record under CObject,
// matching the DECLARE_DYNAMIC in each class, so that run-time type checks on the wrappers can
// name their class.
IMPLEMENT_DYNAMIC(CBaugruppenElement, CObject)
IMPLEMENT_DYNAMIC(CQVAttribute, CObject)
IMPLEMENT_DYNAMIC(CQVLine, CObject)
IMPLEMENT_DYNAMIC(CQVCircle, CObject)
IMPLEMENT_DYNAMIC(CQVArc, CObject)
IMPLEMENT_DYNAMIC(CQVBemassung, CObject)
IMPLEMENT_DYNAMIC(CQVPolyLine, CObject)
IMPLEMENT_DYNAMIC(CQVSchraffur, CObject)
IMPLEMENT_DYNAMIC(CQVPoint2D, CObject)
IMPLEMENT_DYNAMIC(CQVMittelline, CObject)
IMPLEMENT_DYNAMIC(CQVEllipse, CObject)
IMPLEMENT_DYNAMIC(CQVEllipsenArc, CObject)
IMPLEMENT_DYNAMIC(CQVTextZeile, CObject)
IMPLEMENT_DYNAMIC(CQVMacHeader, CObject)
