#pragma once

/// The share of the endless draws that go to the first ten blocks, the short and easy ones: 0.6 for scores up to
/// 24, 0.5 from 25, 0.4 from 50 and 0.3 from 75 on (a negative score counts as 0).
float EasyFirstThreshold(int score);
