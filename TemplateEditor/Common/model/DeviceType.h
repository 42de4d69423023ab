#pragma once

// The unit kind of a template message or a dump.
enum eDeviceType
{
    eDeviceTrivex = 0,
    eDeviceTrivexJV = 1,
    eDeviceTrivexQX = 2,
    eDeviceQRack = 3,
    eDeviceBrixel = 4,
    eDeviceInvalid = 5
};
