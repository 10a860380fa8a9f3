"""The model's input, exactly as the program prepares it (see KanaClassifier.json)."""
import cv2
import numpy as np

# Large enough that a kana written in a quarter of the canvas keeps its marks.
INPUT_SIZE = 80


def fit(inverted):
    """Scales an inverted drawing (light on black, uint8) into the square input, proportions kept, centred."""
    h, w = inverted.shape
    factor = min(INPUT_SIZE / w, INPUT_SIZE / h)
    nw = max(1, int(round(w * factor)))
    nh = max(1, int(round(h * factor)))
    small = cv2.resize(inverted, (nw, nh), interpolation=cv2.INTER_AREA)
    out = np.zeros((INPUT_SIZE, INPUT_SIZE), np.uint8)
    x = (INPUT_SIZE - nw) // 2
    y = (INPUT_SIZE - nh) // 2
    out[y:y + nh, x:x + nw] = small
    return out


def canvas_to_input(canvas_gray):
    """A canvas rendered over white (dark strokes on white, uint8 gray) to the model input in [0, 1]."""
    return fit(255 - canvas_gray).astype(np.float32) / 255.0
