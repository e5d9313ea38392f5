// The pixel ratio SDL sizes the canvas's drawing buffer by: the device's, but never so high that the buffer holds
// more than kMaxCanvasPixels pixels. A phone of pixel ratio 3 would otherwise fill nine pixels for every point of
// the page, 3 million in all, more than its GPU fills sixty times a second; at a ratio of 2.5 the picture is as
// sharp to the eye. The ratio never drops below 1 for this, and a smaller canvas keeps the device's.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    const kMaxCanvasPixels = 1920 * 1080;
    const ratio = (typeof devicePixelRatio == "number" && devicePixelRatio) || 1.0;
    const canvas = Module["canvas"];
    const box = canvas ? canvas.getBoundingClientRect() : null;
    const area = box ? box.width * box.height : 0;
    if (!(area > 0)) return ratio;
    return Math.min(ratio, Math.max(1, Math.sqrt(kMaxCanvasPixels / area)));
  },
});
