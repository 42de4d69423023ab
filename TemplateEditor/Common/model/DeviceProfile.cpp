/*
 * Answers by the placed control's index, and counts a null control as neither kind.
 */
#include "model/DeviceProfile.h"

#include "model/PlacedControl.h"

bool IDeviceProfile::IsContinuous(CPlacedControl* control)
{
    return control && IsContinuousControl(control->GetIndex());
}

bool IDeviceProfile::IsButton(CPlacedControl* control)
{
    return control && IsButtonControl(control->GetIndex());
}
