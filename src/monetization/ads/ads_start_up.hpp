#pragma once

/// A load-time hook: starts the ad facade, and the channel through which screens ask it for ads.
void StartAds();
