"""A compact convolutional classifier for 80x80 inverted kana drawings."""
import torch
from torch import nn


def _block(cin, cout, kernel=3, stride=1):
    return nn.Sequential(
        nn.Conv2d(cin, cout, kernel, stride=stride, padding=kernel // 2, bias=False),
        nn.BatchNorm2d(cout),
        nn.ReLU(inplace=True),
    )


class KanaNet(nn.Module):
    """Quarters the 80x80 input in two strided steps (the pen is one or two pixels
    wide there, so the first layer sees it whole), then works at 20, 10 and 5 pixels."""

    def __init__(self, classes):
        super().__init__()
        self.features = nn.Sequential(
            _block(1, 24, 5, 2),
            _block(24, 48, 3, 2),
            _block(48, 64),
            nn.MaxPool2d(2),
            _block(64, 128),
            _block(128, 128),
            nn.MaxPool2d(2),
            _block(128, 192),
            nn.AdaptiveAvgPool2d(1),
            nn.Flatten(),
        )
        self.classifier = nn.Sequential(nn.Dropout(0.2), nn.Linear(192, classes))

    def forward(self, x):
        return self.classifier(self.features(x))


class WithSoftmax(nn.Module):
    """The exported form: probabilities, as the program reads them."""

    def __init__(self, net):
        super().__init__()
        self.net = net

    def forward(self, image):
        return torch.softmax(self.net(image), dim=1)
