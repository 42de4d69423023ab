#pragma once

class IDeviceProfile;
class IModelHost;

// The one place where the program hands the model its device profile and its host: the
// application object registers itself when it is created, a test registers its fakes. Both stay
// registered until replaced or forgotten.
void RegisterModelServices(IDeviceProfile* profile, IModelHost* host);
// Forgets them, when they are still the ones registered (an object going away).
void UnregisterModelServices(IDeviceProfile* profile, IModelHost* host);

// What was registered; asking before anything was registered ends the program with a message.
IDeviceProfile& GetDeviceProfile();
IModelHost& GetModelHost();
