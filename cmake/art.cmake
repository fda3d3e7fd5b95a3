# Extracts the shapes in use from the icon set.
