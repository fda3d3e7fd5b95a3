# Renders the tunes and effects of assets/sound/.
